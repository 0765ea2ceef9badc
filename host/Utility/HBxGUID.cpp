#include "host/Utility/HBxGUID.h"

#include <random>

namespace {
constinit HBxGUIDSequence* sequence = nullptr;
}

HBxGUID HBxGUID::Random() {
  HBxGUID guid;
  if (sequence) {
    std::seed_seq mixer(sequence->m_last.words.begin(), sequence->m_last.words.end());
    mixer.generate(guid.words.begin(), guid.words.end());
    return sequence->m_last = guid;
  }
  static std::mt19937 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937(seed);
  }();
  for (uint32_t& word : guid.words) word = generator();
  return guid;
}

std::u16string HBxGUID::ToString() const {
  std::u16string text = u"{";
  size_t digit = 0;
  for (const char place : kLayout) {
    if (place == '-') {
      text += u'-';
      continue;
    }
    const int byte = kByteOrder[digit / 2];
    text += u"0123456789ABCDEF"[words[byte / 4] >> (byte % 4 * 8 + (digit++ % 2 ? 0 : 4)) & 0xF];
  }
  return text + u'}';
}

HBxGUIDSequence::HBxGUIDSequence(const HBxGUID& seed) : m_outer(sequence), m_last(seed) { sequence = this; }

HBxGUIDSequence::~HBxGUIDSequence() { sequence = m_outer; }
