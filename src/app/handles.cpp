/*
 * Keeps a process-wide engine table next to a shared 256-entry handle bitmap. Every handle comes
 * from g_handler_map. Engine handles use mask bit 1 and also index g_table, which
 * GetNewEngineHandler creates with two records the first time it is needed. SLEngine returns an
 * engine only from a record marked in use, and FreeEngineHandler clears the record before it
 * releases the bit. sl_comm_init_kernel copies the engine and its dictionary system and settings
 * into globals that the sl_comm_* getters return.
 */
#include "app/handles.h"

#include "app/engine.h"
#include "text/sl_misc.h"

namespace {

// One registered engine.
struct EngineRecord {
  CEngine* engine;
  std::uint8_t kind;
  // SLEngine returns null for a zero record, so a freed or never-filled slot reads as empty even
  // though its stale engine field is never consulted.
  std::uint8_t in_use;
};

EngineRecord* g_table = nullptr;
int g_table_size = 0;
CHandlerMap g_handler_map;

CEngine* g_current_engine = nullptr;
sl::SettingsBlock* g_current_settings = nullptr;
DictionarySystem* g_current_dicsys = nullptr;

}  // namespace

std::int16_t CHandlerMap::GetNew(std::uint8_t mask) {
  for (int i = 0; i < kHandles; ++i) {
    // A handle is free for a family when none of that family's bits are set. For example, with
    // mask 1 a byte of 2, held only by another family, still counts as free, and the byte becomes
    // 3.
    if ((map_[i] & mask) == 0) {
      map_[i] |= mask;
      return static_cast<std::int16_t>(i);
    }
  }
  return -1;
}

void CHandlerMap::Free(std::uint8_t mask, std::int16_t handle) {
  if (handle >= 0 && handle < kHandles) map_[handle] &= static_cast<std::uint8_t>(~mask);
}

std::int16_t sl_data_init(std::int16_t n) {
  // An existing table is kept as it is and gives 1 even when n differs from its size, so the first
  // call fixes the size.
  if (g_table != nullptr) return 1;
  if (n < 1) return 0;
  g_table =
      static_cast<EngineRecord*>(sl_misc_calloc(static_cast<std::size_t>(n), sizeof(EngineRecord)));
  if (g_table == nullptr) return 0;
  g_table_size = n;
  return 1;
}

void sl_data_free() {
  sl_misc_free(g_table);
  g_table = nullptr;
  g_table_size = 0;
}

std::int16_t GetNewEngineHandler() {
  if (g_table == nullptr) sl_data_init(kEngineSlots);
  if (g_table == nullptr) return -1;
  return g_handler_map.GetNew(kEngineHandleMask);
}

std::int16_t SetSLEngine(CEngine* engine, std::uint8_t kind) {
  if (engine == nullptr) return -1;
  std::int16_t h = GetNewEngineHandler();
  // The bitmap has 256 handles but the table only two. A third engine still gets handle 2 from the
  // bitmap, yet no record is stored, so SLEngine(2) returns null.
  if (h >= 0 && h < kEngineSlots && h < g_table_size) g_table[h] = {engine, kind, 1};
  return h;
}

CEngine* SLEngine(std::uint16_t handle) {
  // The handle is unsigned, so a -1 from SetSLEngine arrives as 65535 and fails the bound checks
  // here.
  if (g_table == nullptr || handle >= kEngineSlots || handle >= g_table_size) return nullptr;
  return g_table[handle].in_use ? g_table[handle].engine : nullptr;
}

void FreeEngineHandler(std::uint16_t handle) {
  if (g_table == nullptr || handle >= kEngineSlots) return;
  if (handle < g_table_size) g_table[handle] = {nullptr, 0, 0};
  g_handler_map.Free(kEngineHandleMask, static_cast<std::int16_t>(handle));
}

std::int16_t GetNewHandler(std::uint8_t mask) { return g_handler_map.GetNew(mask); }

void FreeHandler(std::uint8_t mask, std::int16_t handle) { g_handler_map.Free(mask, handle); }

const CHandlerMap& sl_handler_map() { return g_handler_map; }

std::int16_t sl_comm_init_kernel(CEngine* engine) {
  if (engine == nullptr) return 0;
  g_current_engine = engine;
  g_current_dicsys = engine->GetDicSystem();
  g_current_settings = engine->GetSettings();
  return 1;
}

void sl_comm_free_kernel() {}

CEngine* sl_comm_engine() { return g_current_engine; }
sl::SettingsBlock* sl_comm_settings() { return g_current_settings; }
DictionarySystem* sl_comm_dicsys() { return g_current_dicsys; }
