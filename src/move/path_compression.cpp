#include "move/move_phases.h"

#include <array>
#include <cstdint>

namespace kelmo {

namespace {
// An entry's whole text as one number: its length and its characters.
std::uint64_t TextKey(const PathEntry &entry) {
  std::uint64_t key = entry.Size();
  for (std::size_t i = 1; i <= 6; ++i)
    key = key << 8 | (i <= entry.Size() ? static_cast<unsigned char>(entry.At(i)) : 0u);
  return key;
}

// Where each text stands last in the list as the trace left it. A small
// open-addressed table: the list has at most 65 entries.
class LastCopies {
public:
  void Note(std::uint64_t key, int index) { Slots[Find(key)] = {key, index}; }
  int Of(std::uint64_t key) const { return Slots[Find(key)].Index; }

private:
  static constexpr std::size_t Size = 128;
  struct Slot {
    std::uint64_t Key = 0;
    int Index = 0;
  };
  std::size_t Find(std::uint64_t key) const {
    std::size_t slot = (key * 0x9E3779B97F4A7C15u) >> 57;
    while (Slots[slot].Index != 0 && Slots[slot].Key != key)
      slot = (slot + 1) % Size;
    return slot;
  }
  std::array<Slot, Size> Slots{};
};
} // namespace

// The trace may come back to a cell it has passed, or list a cell twice in a
// row when a climb starts. Two entries of one cell are always equal, so
// cutting from each entry to the last copy of it leaves every cell once.
//
// Each cut removes entries before the ones still to be examined, so from
// entry i on the list reads as the traced list from entry i + offset on, and
// the last copy of entry i is found from where its text last stood.
int CompressPath(FormState &state) {
  auto &list = state.PathList;
  std::array<std::uint64_t, PathListSize + 1> keys{};
  LastCopies last;
  for (int k = 1; k <= state.PathLen; ++k) {
    keys[k] = TextKey(list[k]);
    last.Note(keys[k], k);
  }

  int count = state.PathLen, offset = 0;
  for (int i = 1; i <= count; ++i) {
    const int j = last.Of(keys[i + offset]) - offset;
    if (j == i)
      continue;
    for (int m = 1; m <= count - j; ++m)
      list[i + m] = list[j + m];
    count = count - (j - i);
    offset = offset + (j - i);
  }
  return count;
}

} // namespace kelmo
