// Test helper: another program that pastes. Prints the longest request the X server takes, in
// bytes, then the number of bytes the clipboard's owner hands over as UTF8_STRING ("none" when
// it hands over nothing). usage: read_clipboard (on the display named by DISPLAY)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "read_clipboard: cannot open the display\n");
    return 1;
  }
  long units = XExtendedMaxRequestSize(display);
  if (units == 0) units = XMaxRequestSize(display);
  std::printf("%ld\n", units * 4);
  Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  Atom property = XInternAtom(display, "PASTED", False);
  XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False),
                    XInternAtom(display, "UTF8_STRING", False), property, window, CurrentTime);
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != SelectionNotify);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (event.xselection.property == None ||
      XGetWindowProperty(display, window, property, 0, 0x7fffffff, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) != Success ||
      type == None) {
    std::printf("none\n");
  } else {
    std::printf("%lu\n", count);
  }
  if (data != nullptr) XFree(data);
  XCloseDisplay(display);
  return 0;
}
