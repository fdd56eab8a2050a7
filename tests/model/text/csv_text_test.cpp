/*
 * Checks that CsvField quotes a field only when it holds a comma, a quote, a line feed or a
 * carriage return, doubling the inner quotes. It also checks that a line built by CsvLine reads
 * back through ReadCsv as exactly the same fields.
 */
#include "model/text/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/classwork/csv_reader.h"

TEST(CsvText, QuotesOnlyTheFieldsThatNeedIt) {
  EXPECT_EQ(CsvField("plain text"), "plain text");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(CsvField("end\r"), "\"end\r\"");
  EXPECT_EQ(CsvLine({"", "x", ""}), ",x,\n");
}

// What the program writes, the class tool's reader reads back field for field.
TEST(CsvText, ALineReadsBackAsItsFields) {
  const std::vector<std::string> fields = {"", "M\xC3\xBCller, Jo", "say \"hi\"", "two\r\nlines",
                                           " blanks kept "};
  const CsvText read = ReadCsv(CsvLine(fields));
  ASSERT_FALSE(read.Problem);
  ASSERT_EQ(read.Records.size(), 1u);
  EXPECT_EQ(read.Records[0].Fields, fields);
}
