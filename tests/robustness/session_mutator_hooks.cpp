// libFuzzer's entry points for the session file fuzzer's field-aware mutation.

#include <cstddef>
#include <cstdint>

#include "robustness/session_mutator.h"

// libFuzzer's own byte mutator, for the raw mutations within a field.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  return MutateSessionFile(data, size, maxSize, seed, LLVMFuzzerMutate);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize,
                                                 std::uint8_t* out, std::size_t maxOutSize,
                                                 unsigned int seed) {
  return CrossOverSessionFiles(first, firstSize, second, secondSize, out, maxOutSize, seed);
}
