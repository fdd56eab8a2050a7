#pragma once

#include <cstddef>
#include <cstdint>

// Structure-aware mutation of session files for the session file fuzzer. Byte mutation of a
// 663,188-byte record rarely touches the few hundred bytes that steer the program; these
// mutations work field by field from a table of the record's fields, so nearly every input is a
// whole, plausible record that is wrong in one or a few fields that matter: range edges and just
// beyond, indices past their catalogue or measurement limits, flags other than 0 and 1, length
// bytes over 32, NaN, infinite, denormal and negative floats, analysis channel ranges out of
// order, histograms with extreme or negative counts.

// Changes at most maxSize bytes in place, returns the new size (libFuzzer's raw byte mutator,
// LLVMFuzzerMutate).
using RawMutator = std::size_t (*)(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Mutates the input in place into a whole record: a shorter input is padded with zero bytes and
// a longer one cut, then one to four fields change (now and then raw bytes within a field, by
// rawMutator). Returns the record size; an input that may not reach it (maxSize) is left to
// rawMutator alone.
std::size_t MutateSessionFile(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                              unsigned seed, RawMutator rawMutator);

// A whole record made of the first input with some of its fields taken from the second.
// Returns the record size, or 0 when out cannot hold one.
std::size_t CrossOverSessionFiles(const std::uint8_t* first, std::size_t firstSize,
                                  const std::uint8_t* second, std::size_t secondSize,
                                  std::uint8_t* out, std::size_t maxOutSize, unsigned seed);
