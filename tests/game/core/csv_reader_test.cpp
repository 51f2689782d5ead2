/*
 * Checks that CSV text becomes rows read by column name, with typed values.
 */
#include "game/core/csv_reader.h"

#include <gtest/gtest.h>

TEST(CSVReader, ReadsRowsByColumnWithNumbersAsNumbers)
{
    // Mixes three line endings; the row with an empty first field is dropped, leaving two.
    const auto rows = CSVReader::Read("id,price,name\r\n1,2.5,\"Latte, large\"\n\r,9,skipped\r2,3,Mocha");
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(std::get<int>(rows[0].Get("id")), 1);
    EXPECT_FLOAT_EQ(std::get<float>(rows[0].Get("price")), 2.5f);
    EXPECT_EQ(std::get<std::string>(rows[0].Get("name")), "Latte, large");
    EXPECT_EQ(std::get<std::string>(rows[1].Get("name")), "Mocha");

    EXPECT_TRUE(CSVReader::Read("id,price").IsEmpty());
    EXPECT_TRUE(CSVReader::Read("").IsEmpty());
}
