// lavior-calc: computes a list of pipelines with exactly the window's behaviour.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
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
  std::ifstream file(name, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  if (size < 0) return false;
  text.resize(static_cast<std::size_t>(size));
  file.seekg(0);
  file.read(text.data(), size);
  return static_cast<bool>(file);
}

// Standard output, or the named file.
class Output {
 public:
  explicit Output(const std::string& name) : name_(name) {
    if (!name.empty()) file_.open(name, std::ios::binary);
  }
  bool Opened() const { return name_.empty() || file_.is_open(); }
  void Write(std::string_view piece) {
    Stream().write(piece.data(), static_cast<std::streamsize>(piece.size()));
  }
  bool Finish() {
    Stream().flush();
    if (!name_.empty()) file_.close();
    return static_cast<bool>(Stream());
  }

 private:
  std::ostream& Stream() { return name_.empty() ? std::cout : file_; }

  std::string name_;
  std::ofstream file_;
};

int Fail(const std::string& message) {
  std::cerr << "lavior-calc: " << message << "\n";
  return kExitBadUse;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  Arguments arguments;
  if (const std::string error = ParseArguments(std::vector<std::string>(argv + 1, argv + argc), arguments);
      !error.empty()) {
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
  Output output(arguments.output);
  if (!output.Opened()) return Fail("cannot write " + arguments.output);
  const BatchRun run = RunBatch(input, hook, [&output](std::string_view piece) { output.Write(piece); });
  std::cerr << run.diagnostics;
  if (!output.Finish()) return Fail("cannot write " + arguments.output);
  if (run.hookFailed) return kExitBadUse;
  return run.everyRowUnderstood ? 0 : kExitBadRows;
}
