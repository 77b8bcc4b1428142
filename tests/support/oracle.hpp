#pragma once
// The independent implementation of the save format and the cipher
// (tools/oracle/oracle.cs, run with mono), for tests that check interop
// against it. Tests call GTEST_SKIP when it is not built.
#include <optional>
#include <string>
#include <vector>

namespace test_support {

bool oracleAvailable();
// The oracle's standard output for that command and input; none when it
// fails (its error output goes to the test's).
std::optional<std::string> runOracle(const std::vector<std::string>& args, const std::string& input);

// Reads a fixture file under tests/fixtures.
std::string fixture(const std::string& relativePath);

}  // namespace test_support
