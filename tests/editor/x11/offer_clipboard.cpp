// Test helper: owns the clipboard and offers the bytes of a file as the one type named, the way
// a program does that knows no other form (an old one offering only Latin-1 STRING, say).
// usage: offer_clipboard TYPE FILE (on the display named by DISPLAY). Prints "ready" once it
// owns the clipboard and "served" each time it has handed over the bytes; ends when another
// program takes the clipboard over.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Answers one request: the list of types, or the bytes as the one type; anything else is refused.
void answer(Display* display, const XSelectionRequestEvent& request, Atom type,
            const std::string& bytes) {
  Atom targets = XInternAtom(display, "TARGETS", False);
  Atom property = request.property != None ? request.property : request.target;
  XSelectionEvent reply{};
  reply.type = SelectionNotify;
  reply.display = request.display;
  reply.requestor = request.requestor;
  reply.selection = request.selection;
  reply.target = request.target;
  reply.time = request.time;
  reply.property = property;
  if (request.target == targets) {
    Atom offered[] = {targets, type};
    XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(offered), 2);
  } else if (request.target == type) {
    XChangeProperty(display, request.requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
  } else {
    reply.property = None;
  }
  XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: offer_clipboard TYPE FILE\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "offer_clipboard: cannot open the display\n");
    return 1;
  }
  Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  Atom type = XInternAtom(display, argv[1], False);
  XSetSelectionOwner(display, clipboard, window, CurrentTime);
  if (XGetSelectionOwner(display, clipboard) != window) {
    std::fprintf(stderr, "offer_clipboard: cannot own the clipboard\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == SelectionClear) break;
    if (event.type != SelectionRequest) continue;
    answer(display, event.xselectionrequest, type, bytes);
    if (event.xselectionrequest.target == type) {
      std::printf("served\n");
      std::fflush(stdout);
    }
  }
  XCloseDisplay(display);
  return 0;
}
