// brantel: the console translator's entry point.
#include <cstdio>
#include <new>

#include "app/engine.h"
#include "app/handles.h"
#include "driver/kernel.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  if (!sl::platform::open_closed_standard_descriptors()) {
    sl::platform::console_write(stderr,
                                "A standard stream is closed and /dev/null cannot be opened\n");
    return 1;
  }
  // A run stopped by a signal puts its output back as it was, as a run that stops on its own does.
  sl::platform::restore_kept_files_on_signals();
  // Until standard error is known to be no file the run reads, messages wait (CEngine::
  // SettleMessages).
  sl::platform::hold_error_stream();
  sl_data_init(2);
  CEngine* engine = new (std::nothrow) CKernel(argc, argv);
  if (engine == nullptr) {
    sl::platform::console_write(stderr, "No memory\n");
    sl_data_free();
    return 1;
  }
  if (engine->Open(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) == -1) {
    // A refused command line, project or data file has been reported already; "No memory"
    // would mislead.
    if (engine->m_nOptionResult == 0 && engine->m_bFailureShown == 0)
      sl::platform::console_write(stderr, "No memory\n");
    delete engine;
    sl_data_free();
    return 1;
  }
  std::int16_t status = 0;
  if (sl::g_help_flag == 0)
    status = engine->Run(0, engine->GetInputName(), engine->GetOutputName());
  else if (engine->m_bWriteFailed != 0)
    status = -1;  // the help asked for was not shown
  engine->Close();
  delete engine;
  sl_data_free();
  return status;
}
