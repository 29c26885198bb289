// Every parameterised case must read by name in CTest's list and in failure reports: a case
// numbered "/3" lacks a name generator, one printed as "24-byte object <...>" lacks a PrintTo.
// Checked once in every test process, before its tests run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

class ReadableNames : public ::testing::Environment {
public:
    void SetUp() override {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const ::testing::TestInfo& test = *suite.GetTestInfo(j);
                if (!test.value_param()) continue;
                const std::string name = std::string(suite.name()) + "." + test.name();
                const std::string last = name.substr(name.rfind('/') + 1);
                EXPECT_FALSE(
                    std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); }))
                    << name << ": give its INSTANTIATE_TEST_SUITE_P a name generator (tests/CaseNames.h)";
                EXPECT_EQ(std::string(test.value_param()).find("-byte object"), std::string::npos)
                    << name << ": give its case a PrintTo";
            }
        }
    }
};

[[maybe_unused]] ::testing::Environment* const readable_names =
    ::testing::AddGlobalTestEnvironment(new ReadableNames);

}  // namespace
