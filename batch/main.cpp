// lavior-calc: computes a list of pipelines with exactly the window's behaviour.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch_job.h"
#include "explain_writer.h"
#include "fields/norms_location.h"
#include "file_identity.h"
#include "list_files.h"
#include "output_file.h"
#include "report_hook.h"
#include "temporary_file.h"
#include "usage_text.h"

namespace {

constexpr int kExitBadRows = 1;
constexpr int kExitBadUse = 2;

struct Arguments {
  std::string input;
  std::string output = "-";
  std::optional<std::string> reportsFolder;
  std::optional<std::string> explain;
  std::string nameColumn;
  bool overwrite = false;
  bool byteOrderMark = true;
  bool help = false;
  bool version = false;
};

bool IsRegularFile(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Returns an error text, or "".
std::string ParseArguments(const std::vector<std::string>& args, Arguments& parsed) {
  struct ValueOption {
    const char* name;
    const char* what;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (arg == "--version") {
      parsed.version = true;
    } else if (arg == "--overwrite") {
      parsed.overwrite = true;
    } else if (arg == "--no-bom") {
      parsed.byteOrderMark = false;
    } else if (arg == "-o" || arg == "--reports" || arg == "--name-column" || arg == "--explain") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return arg + " needs a value";
      const std::string& value = args[++i];
      if (arg == "-o") {
        parsed.output = value;
      } else if (arg == "--reports") {
        parsed.reportsFolder = value;
      } else if (arg == "--explain") {
        parsed.explain = value;
      } else {
        parsed.nameColumn = value;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else if (!parsed.input.empty()) {
      return "more than one input file";
    } else {
      parsed.input = arg;
    }
  }
  if (parsed.help || parsed.version) return "";
  if (parsed.input.empty()) return "no input file (use - for standard input)";
  if (!parsed.nameColumn.empty() && !parsed.reportsFolder) return "--name-column needs --reports";
  if (parsed.overwrite && !parsed.reportsFolder) return "--overwrite needs --reports";
  if (parsed.explain == "-" && parsed.output == "-") {
    return "--explain - needs -o FILE: the results already go to standard output";
  }
  return "";
}

// A message as one line of standard error: control characters (a line break or a NUL inside a
// cell, a file name) are written as escapes.
std::string OneLine(std::string_view message) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line;
  for (char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      line += "\\x";
      line += kHex[byte >> 4];
      line += kHex[byte & 0xF];
    } else {
      line += c;
    }
  }
  return line;
}

void Say(std::string_view message) {
  std::cerr << "lavior-calc: " << OneLine(message) << "\n";
}

int Fail(int exitCode, const std::string& message) {
  Say(message);
  return exitCode;
}

// The output files must be neither the input nor each other, however their names are written.
// Standard output is itself a file here: `-o /dev/stdout --explain -` names one file twice.
std::string SameFileError(const Arguments& arguments, int inputDescriptor) {
  const auto identity = [](const std::string& name) {
    return name == "-" ? IdentityOfDescriptor(STDOUT_FILENO) : IdentityOfPath(name);
  };
  const std::optional<FileIdentity> output = identity(arguments.output);
  const std::optional<FileIdentity> input = IdentityOfDescriptor(inputDescriptor);
  const bool inputIsFile = IsRegularFile(inputDescriptor);
  if (inputIsFile && output && output == input) {
    return "-o " + arguments.output + " is the input file: choose another name for the results";
  }
  if (!arguments.explain) return "";
  const std::optional<FileIdentity> explain = identity(*arguments.explain);
  if (inputIsFile && explain && explain == input) {
    return "--explain " + *arguments.explain + " is the input file: choose another name";
  }
  if (output && explain && output == explain) return "--explain and -o name the same file";
  return "";
}

// The input's descriptor, or -1 with the reason. FIFOs and /dev/stdin read like files.
int OpenInput(const std::string& name, std::string& error) {
  const int descriptor = name == "-" ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
    error = "cannot read " + name + ": " + std::strerror(errno);
    return -1;
  }
  if (S_ISDIR(status.st_mode)) {
    error = "cannot read " + name + ": it is a folder";
    return -1;
  }
  return descriptor;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  WatchSignals();
  Arguments arguments;
  if (const std::string error = ParseArguments(std::vector<std::string>(argv + 1, argv + argc), arguments);
      !error.empty()) {
    Say(error);
    std::cerr << "try lavior-calc --help\n";
    return kExitBadUse;
  }
  if (arguments.help) {
    std::cout << kUsageText;
    return 0;
  }
  if (arguments.version) {
    std::cout << "lavior-calc " << LAVIOR_VERSION << "\n";
    return 0;
  }

  // Everything that can be checked is checked before any file is touched.
  std::string error;
  const int inputDescriptor = OpenInput(arguments.input, error);
  if (inputDescriptor < 0) return Fail(kExitBadUse, error);
  if (const std::string sameFile = SameFileError(arguments, inputDescriptor); !sameFile.empty()) {
    return Fail(kExitBadUse, sameFile);
  }
  const std::string inputName = arguments.input == "-" ? "standard input" : arguments.input;
  ListReader input;
  if (Fault fault; !OpenListReader(inputDescriptor, input, fault))
    return Fail(kExitBadUse, inputName + ": " + fault.english);

  // The norm tables beside the program, and the user's corrected copies; a table that could not be
  // read is said once, and rows that need it are refused by their calculation.
  const Sp61Norms& sp61Tables = ProgramNormTables();
  for (const std::string& message : sp61Tables.messages) Say(message);

  std::unique_ptr<ReportSession> reports;
  BatchOptions options;
  options.sp61Tables = &sp61Tables;
  options.nameColumn = arguments.nameColumn;
  options.diagnostics = [&inputName](std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    Say(inputName + ": " + std::string(line));
  };
  if (arguments.reportsFolder) {
    reports = ReportSession::Open(*arguments.reportsFolder, arguments.overwrite, error);
    if (!reports) return Fail(kExitBadUse, error);
    options.hook = reports->Hook();
  }

  const bool toStandardOutput = arguments.output == "-";
  Fault fault;
  std::unique_ptr<OutputFile> output =
      toStandardOutput ? OutputFile::StandardOutput() : OutputFile::Create(arguments.output, fault);
  if (!output) return Fail(kExitBadUse, fault.english);
  std::unique_ptr<ResultWriter> writer =
      ListWriterFor(*output, toStandardOutput ? std::string() : arguments.output,
                    arguments.byteOrderMark && !toStandardOutput, fault);
  if (!writer) return Fail(kExitBadUse, fault.english);

  std::unique_ptr<OutputFile> explainFile;
  std::unique_ptr<ExplainWriter> explain;
  if (arguments.explain) {
    explainFile = *arguments.explain == "-" ? OutputFile::StandardOutput()
                                            : OutputFile::Create(*arguments.explain, fault);
    if (!explainFile) return Fail(kExitBadUse, fault.english);
    explain = std::make_unique<ExplainWriter>(*explainFile);
    options.explain = explain.get();
  }
  // A reader of a pipe that stopped reading (`| head`) ends the run quietly: nothing is wrong
  // that a message could help with, but the run did not finish.
  const auto readerLeft = [&] { return output->ReaderLeft() || (explainFile && explainFile->ReaderLeft()); };

  const BatchRun run = RunBatch(*input.records, *writer, options);
  writer.reset();
  switch (run.stop) {
    case BatchStop::None: break;
    case BatchStop::Header: return Fail(kExitBadRows, inputName + ": " + run.stopReason);
    case BatchStop::Input: return Fail(kExitBadRows, inputName + ": " + run.stopReason);
    case BatchStop::Output: return readerLeft() ? kExitBadUse : Fail(kExitBadUse, run.stopReason);
  }
  // Both files complete on the disk before either takes its name.
  if (!output->Sync(fault) || (explainFile && !explainFile->Sync(fault)) || !output->Commit(fault) ||
      (explainFile && !explainFile->Commit(fault))) {
    return readerLeft() ? kExitBadUse : Fail(kExitBadUse, fault.english);
  }
  if (run.hookFailed) return kExitBadUse;
  if (reports && !reports->Finish(error)) return Fail(kExitBadUse, error);
  return run.everyRowUnderstood ? 0 : kExitBadRows;
}
