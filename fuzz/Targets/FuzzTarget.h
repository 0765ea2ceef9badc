#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

/// A fuzz target takes any bytes. It must end with an error or a result, never with a crash, a hang or an unbounded
/// allocation; the sanitizers and the fuzzer catch those. A target that can check more of what it read does so with
/// `KQ_FUZZ_CHECK`. Each target is built as its own fuzzer (`make fuzz`), and the tests replay its seeds and findings.
namespace KQxFuzz {

using Target = void (*)(std::string_view input);

/// Registers a target under its name while its library loads.
struct Registration {
  Registration(const char* name, Target target);
};
/// Null for a name that no target has.
Target Find(std::string_view name);

/// For the targets that open documents or run requests (Session.cpp): the first call starts the session that they run
/// in, unless the program has one of its own, as the tests do.
void StartSession();
/// Closes all documents and forgets their history, so that one input leaves nothing for the next.
void CloseEverything();

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace KQxFuzz

#define KQ_FUZZ_CHECK(condition) ((condition) ? void() : KQxFuzz::Fail(#condition, __FILE__, __LINE__))

/// Used as `KQ_FUZZ_TARGET(Name)(std::string_view input) { ... }`.
#define KQ_FUZZ_TARGET(name)                                                      \
  static void Fuzz##name(std::string_view);                                       \
  static const KQxFuzz::Registration fuzz##name##Registration(#name, Fuzz##name); \
  static void Fuzz##name
