// libFuzzer's mutation for the marking target: half the time the session file part is mutated
// field by field (session_mutator.h), else the notebook text after it byte by byte.

#include <cstddef>
#include <cstdint>

#include "robustness/session_mutator.h"
#include "session/session_record.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  const bool wholeSession = size >= SessionRecordSize && maxSize > SessionRecordSize;
  if (wholeSession && seed % 2 == 1) {
    return SessionRecordSize + LLVMFuzzerMutate(data + SessionRecordSize, size - SessionRecordSize,
                                                maxSize - SessionRecordSize);
  }
  if (!wholeSession) return MutateSessionFile(data, size, maxSize, seed, LLVMFuzzerMutate);
  MutateSessionFile(data, SessionRecordSize, SessionRecordSize, seed, LLVMFuzzerMutate);
  return size;  // the notebook kept
}
