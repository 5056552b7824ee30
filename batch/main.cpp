// lavior-calc: computes a list of pipelines with exactly the window's behaviour.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "batch_job.h"
#include "report_hook.h"
#include "usage_text.h"

namespace {

constexpr int kExitBadRows = 1;
constexpr int kExitBadUse = 2;

struct Arguments {
  std::string input;
  std::string output;
  std::string reportsFolder;
  bool help = false;
};

// Returns an error text, or "".
std::string ParseArguments(const std::vector<std::string>& args, Arguments& parsed) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (arg == "-o" || arg == "--reports") {
      if (i + 1 >= args.size()) return arg + " needs a value";
      (arg == "-o" ? parsed.output : parsed.reportsFolder) = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else if (!parsed.input.empty()) {
      return "more than one input file";
    } else {
      parsed.input = arg;
    }
  }
  if (!parsed.help && parsed.input.empty()) return "no input file (use - for standard input)";
  return "";
}

bool ReadInput(const std::string& name, std::string& text) {
  if (name == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return !std::cin.bad();
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  text = std::move(content).str();
  return !file.bad();
}

bool WriteOutput(const std::string& name, const std::string& text) {
  if (name.empty()) {
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return static_cast<bool>(std::cout);
  }
  std::ofstream file(name, std::ios::binary);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  return static_cast<bool>(file);
}

int Fail(const std::string& message) {
  std::cerr << "lavior-calc: " << message << "\n";
  return kExitBadUse;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  Arguments arguments;
  if (const std::string error = ParseArguments(std::vector<std::string>(argv + 1, argv + argc), arguments); !error.empty()) {
    return Fail(error + "\n" + "try lavior-calc --help");
  }
  if (arguments.help) {
    std::cout << kUsageText;
    return 0;
  }
  std::string input;
  if (!ReadInput(arguments.input, input)) return Fail("cannot read " + arguments.input);

  std::unique_ptr<ReportSession> reports;
  UnderstoodRowHook hook;
  if (!arguments.reportsFolder.empty()) {
    std::string error;
    reports = ReportSession::Open(arguments.reportsFolder, argc, argv, error);
    if (!reports) return Fail(error);
    hook = reports->Hook();
  }
  const BatchRun run = RunBatch(input, hook);
  std::cerr << run.diagnostics;
  if (!WriteOutput(arguments.output, run.output)) return Fail("cannot write " + arguments.output);
  if (run.hookFailed) return kExitBadUse;
  return run.everyRowUnderstood ? 0 : kExitBadRows;
}
