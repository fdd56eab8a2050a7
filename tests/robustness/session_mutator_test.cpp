// The session file fuzzer's field-aware mutation: whole records out, most of them wrong in a
// field the loader has to bring back into range.

#include "robustness/session_mutator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "catalogue/catalogue_limits.h"
#include "session/session_record.h"
#include "session/session_repair.h"
#include "support/created_session.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stands in for libFuzzer's byte mutator: inverts the first byte it is given.
std::size_t InvertFirstByte(std::uint8_t* data, std::size_t size, std::size_t /*maxSize*/) {
  if (size > 0) data[0] = static_cast<std::uint8_t>(~data[0]);
  return size;
}

Bytes CreatedFile() {
  const auto record = CreatedRecord("SEED");
  Bytes bytes(SessionRecordSize);
  std::memcpy(bytes.data(), record.get(), SessionRecordSize);
  return bytes;
}

// Whether loading these bytes would change any field to bring it into range.
bool OutOfRange(const Bytes& bytes) {
  auto record = std::make_unique<TSessionRecord>();
  std::memcpy(record.get(), bytes.data(), SessionRecordSize);
  BringIntoRange(*record, InstalledCatalogueLimits());
  Bytes repaired(SessionRecordSize);
  std::memcpy(repaired.data(), record.get(), SessionRecordSize);
  return repaired != bytes;
}

}  // namespace

TEST(SessionMutator, KeepsEveryInputOneRecordLong) {
  const Bytes created = CreatedFile();
  for (const std::size_t size : {std::size_t{0}, std::size_t{400000}, SessionRecordSize}) {
    Bytes bytes = created;
    EXPECT_EQ(MutateSessionFile(bytes.data(), size, bytes.size(), 7, InvertFirstByte),
              SessionRecordSize)
        << "input of " << size << " bytes";
  }
  Bytes out(SessionRecordSize);
  EXPECT_EQ(CrossOverSessionFiles(created.data(), 400000, created.data(), created.size(),
                                  out.data(), out.size(), 7),
            SessionRecordSize);
}

TEST(SessionMutator, MostMutantsAreValidRecordsExceptWhereTheLoaderMustRepair) {
  const Bytes created = CreatedFile();
  ASSERT_FALSE(OutOfRange(created));
  int changed = 0;
  int outOfRange = 0;
  constexpr int Mutants = 200;
  for (unsigned seed = 1; seed <= Mutants; ++seed) {
    Bytes bytes = created;
    MutateSessionFile(bytes.data(), bytes.size(), bytes.size(), seed, InvertFirstByte);
    changed += static_cast<int>(bytes != created);
    outOfRange += static_cast<int>(OutOfRange(bytes));
  }
  EXPECT_GE(changed, Mutants * 9 / 10);
  EXPECT_GE(outOfRange, Mutants / 2);
}
