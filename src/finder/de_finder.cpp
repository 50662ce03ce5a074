// CDeFinder: construction and opening with its own prefix list.
#include "app/engine.h"
#include "app/settings.h"
#include "finder/finder.h"

namespace {

// The finder's own prefix list: the separable prefixes behind which a "zu" is split off.
constexpr char kPrefixListFile[] = "prefde.pre";

}  // namespace

CDeFinder::CDeFinder() : CFinder("DE") {}

CDeFinder::~CDeFinder() = default;

int16_t CDeFinder::OpenFinder(CEngine* engine) {
  if (CFinder::OpenFinder(engine) == 1 &&
      m_PrefList.Load(kPrefixListFile, m_pSettings->GetDictionaryDir()) == 0)
    return 1;
  CloseFinder();
  return 0;
}
