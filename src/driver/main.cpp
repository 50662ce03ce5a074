// brantel: the console translator's entry point.
int main(int, char**) {
  return 0;
}
