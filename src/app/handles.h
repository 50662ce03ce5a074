// Engine handle table: a process-wide registry that gives each opened application object a 16-bit
// handle, finds the object again from its handle, and publishes the one object the translation
// kernel works with (its settings block and dictionary system) to the other subsystems.
//
// One thread; the table, the handle bitmap and the published pointers are plain globals.
#pragma once

#include <cstdint>

class CEngine;
struct DictionarySystem;
namespace sl {
class SettingsBlock;
}

// Allocation bits of 256 handles; byte i holds the bits of handle i. Each client family uses its
// own bit mask, so up to eight families share the handles independently. Engine handles use mask 1.
class CHandlerMap {
 public:
  static constexpr int kHandles = 256;
  // The lowest handle whose byte has none of the mask bits; sets them. -1 when all are taken.
  std::int16_t GetNew(std::uint8_t mask);
  // Clears the mask bits of the handle; a handle outside 0..255 does nothing.
  void Free(std::uint8_t mask, std::int16_t handle);
  std::uint8_t Bits(int handle) const { return map_[handle]; }

 private:
  std::uint8_t map_[kHandles] = {};
};

inline constexpr std::uint8_t kEngineHandleMask = 1;
inline constexpr int kEngineSlots = 2;  // only handles 0 and 1 ever hold an engine record

// Creates the engine table with n zeroed records unless one exists (then 1, table kept).
// 1 ok; 0 no memory or n below 1.
std::int16_t sl_data_init(std::int16_t n);
// Frees the table.
void sl_data_free();
// Next free engine handle (creating a table of two records when none exists), or -1.
std::int16_t GetNewEngineHandler();
// Registers an engine with its host kind: the handle, or -1 for a null engine or when no handle
// is free. A record is stored only for a handle below 2 that lies inside the table.
std::int16_t SetSLEngine(CEngine* engine, std::uint8_t kind);
// The registered engine of a handle, or null.
CEngine* SLEngine(std::uint16_t handle);
// Clears the record of a handle below 2 and releases its bit; otherwise nothing.
void FreeEngineHandler(std::uint16_t handle);
// Handles of other families (CHandlerMap on the process-wide bitmap).
std::int16_t GetNewHandler(std::uint8_t mask);
void FreeHandler(std::uint8_t mask, std::int16_t handle);
// The process-wide bitmap (for inspection).
const CHandlerMap& sl_handler_map();

// Publishes the engine, its dictionary system and its settings block to the other subsystems.
// 1 for a non-null engine; a null engine changes nothing and gives 0.
std::int16_t sl_comm_init_kernel(CEngine* engine);
// Does nothing: the published pointers stay until the next init.
void sl_comm_free_kernel();

// The published pointers (null before the first sl_comm_init_kernel).
CEngine* sl_comm_engine();
sl::SettingsBlock* sl_comm_settings();
DictionarySystem* sl_comm_dicsys();
