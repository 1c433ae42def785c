#pragma once

#include "platform/errors/error_report.h"
#include "platform/services/process_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace kelmo::testing {

// One backend's reporter and process host, as the shared tests
// (reporter_test.cpp, process_host_test.cpp) take them. Each backend's test
// folder instantiates them with its own:
//   INSTANTIATE_TEST_SUITE_P(Headless, ReporterTest,
//                            ::testing::Values(ReporterOf<headless::Reporter>("Headless")),
//                            ReporterName);
struct ReporterMaker {
  const char *Name;
  // A reporter that shows nothing a person must answer: a test cannot.
  std::function<std::unique_ptr<platform::ErrorReporter>()> Make;
};

struct ProcessHostMaker {
  const char *Name;
  std::function<std::unique_ptr<platform::ProcessHost>()> Make;
};

// A maker for a backend's own classes, made with these arguments.
template <class Reporter, class... Arguments>
ReporterMaker ReporterOf(const char *name, Arguments... arguments) {
  return {name, [=] { return std::make_unique<Reporter>(arguments...); }};
}
template <class Host> ProcessHostMaker ProcessHostOf(const char *name) {
  return {name, [] { return std::make_unique<Host>(); }};
}

class ReporterTest : public ::testing::TestWithParam<ReporterMaker> {};
class ProcessHostDeathTest : public ::testing::TestWithParam<ProcessHostMaker> {};

inline std::string ReporterName(const ::testing::TestParamInfo<ReporterMaker> &info) {
  return info.param.Name;
}
inline std::string ProcessHostName(const ::testing::TestParamInfo<ProcessHostMaker> &info) {
  return info.param.Name;
}

// A failing case names the backend, not the maker's bytes.
inline void PrintTo(const ReporterMaker &maker, std::ostream *out) {
  *out << maker.Name;
}
inline void PrintTo(const ProcessHostMaker &maker, std::ostream *out) {
  *out << maker.Name;
}

} // namespace kelmo::testing
