// tessaly: a small windowed editor for the texts to translate.
#include <FL/Fl.H>

#include <csignal>

#include "editor/fltk/main_window.h"

int main() {
  // Build starts a program and never waits for it: let the system reap it.
  std::signal(SIGCHLD, SIG_IGN);
  // A save past the limit on the size of files, or into a pipe whose reader has gone, fails
  // and is reported: the signals would end the editor instead, losing the text.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  tessaly::MainWindow window(tessaly::create_editor_font());
  window.show();
  Fl::run();
  return 0;
}
