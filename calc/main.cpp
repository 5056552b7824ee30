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

#include "batch/batch_job.h"
#include "batch/explain_writer.h"
#include "fields/norms_location.h"
#include "batch/file_identity.h"
#include "batch/list_files.h"
#include "batch/output_file.h"
#include "batch/temporary_file.h"
#include "calc/list_documents.h"
#include "calc/offscreen_gui.h"
#include "calc/report_hook.h"
#include "calc/usage_text.h"
#include "toolkit/user_settings.h"

namespace {

constexpr int kExitBadRows = 1;
constexpr int kExitBadUse = 2;

struct Arguments {
  std::string input;
  std::string output = "-";
  std::optional<std::string> reportsFolder;
  std::optional<std::string> explain;
  std::string nameColumn;
  DocumentRequest documents;
  bool settings = false;  // the details and product from the window's settings file
  // The documents' details as options give them, over the settings.
  std::optional<std::string> organisation, project, code, engineer, productName, productDocument;
  bool overwrite = false;
  bool byteOrderMark = true;
  bool help = false;
  bool version = false;
};

bool IsRegularFile(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// The option's place among the documents and their details, or nullptr for another option.
std::optional<std::string>* DocumentOption(const std::string& arg, Arguments& parsed) {
  const std::pair<const char*, std::optional<std::string>*> options[] = {
      {"--schedule", &parsed.documents.schedule},
      {"--materials", &parsed.documents.materials},
      {"--quantities", &parsed.documents.quantities},
      {"--note", &parsed.documents.note},
      {"--organisation", &parsed.organisation},
      {"--project", &parsed.project},
      {"--code", &parsed.code},
      {"--engineer", &parsed.engineer},
      {"--product", &parsed.productName},
      {"--product-document", &parsed.productDocument},
  };
  for (const auto& [name, place] : options) {
    if (arg == name) return place;
  }
  return nullptr;
}

// The documents' details: the settings file's when asked, each option over it; dated today.
DocumentDetails DetailsOf(const Arguments& arguments) {
  DocumentDetails details = DetailsFromSettings(arguments.settings ? LoadUserSettings() : DesignSettings(),
                                                arguments.input == "-" ? std::string() : arguments.input);
  if (const std::size_t slash = details.listName.rfind('/'); slash != std::string::npos)
    details.listName.erase(0, slash + 1);
  const std::pair<const std::optional<std::string>*, std::string*> given[] = {
      {&arguments.organisation, &details.organisation.organisation},
      {&arguments.project, &details.organisation.project},
      {&arguments.code, &details.organisation.code},
      {&arguments.engineer, &details.organisation.engineer},
      {&arguments.productName, &details.productName},
      {&arguments.productDocument, &details.productDocument},
  };
  for (const auto& [option, field] : given) {
    if (*option) *field = **option;
  }
  return details;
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
    } else if (arg == "--settings") {
      parsed.settings = true;
    } else if (std::optional<std::string>* text = DocumentOption(arg, parsed)) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return arg + " needs a value";
      *text = args[++i];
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
  if (!parsed.nameColumn.empty() && !parsed.reportsFolder && !parsed.documents.Any()) {
    return "--name-column needs --reports or a document";
  }
  if (parsed.overwrite && !parsed.reportsFolder) return "--overwrite needs --reports";
  for (const auto& [option, path] : parsed.documents.Files()) {
    if (*path == "-") return std::string(option) + " needs a file name, not standard output";
  }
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
  // Every other file named: the explanation and the documents.
  std::vector<std::pair<std::string, std::string>> others = {};
  if (arguments.explain) others.emplace_back("--explain", *arguments.explain);
  for (const auto& [option, path] : arguments.documents.Files()) others.emplace_back(option, *path);
  std::vector<std::optional<FileIdentity>> identities;
  for (std::size_t i = 0; i < others.size(); ++i) {
    const auto& [option, path] = others[i];
    const std::optional<FileIdentity> other = identity(path);
    if (inputIsFile && other && other == input) return option + " " + path + " is the input file: choose another name";
    if (output && other && output == other) return option + " and -o name the same file";
    for (std::size_t j = 0; j < i; ++j) {
      if (other && identities[j] == other) return others[j].first + " and " + option + " name the same file";
    }
    identities.push_back(other);
  }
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

// The results file and the explanation: opened before the run, named when it is complete.
struct RunOutputs {
  std::unique_ptr<OutputFile> output;
  std::unique_ptr<ResultWriter> writer;
  std::unique_ptr<OutputFile> explainFile;
  std::unique_ptr<ExplainWriter> explain;

  // A reader of a pipe that stopped reading (`| head`) ends the run quietly: nothing is wrong
  // that a message could help with, but the run did not finish.
  bool ReaderLeft() const { return output->ReaderLeft() || (explainFile && explainFile->ReaderLeft()); }
};

bool OpenOutputs(const Arguments& arguments, RunOutputs& outputs, Fault& fault) {
  const bool toStandardOutput = arguments.output == "-";
  outputs.output = toStandardOutput ? OutputFile::StandardOutput() : OutputFile::Create(arguments.output, fault);
  if (!outputs.output) return false;
  outputs.writer = ListWriterFor(*outputs.output, toStandardOutput ? std::string() : arguments.output,
                                 arguments.byteOrderMark && !toStandardOutput, fault);
  if (!outputs.writer) return false;
  if (!arguments.explain) return true;
  outputs.explainFile =
      *arguments.explain == "-" ? OutputFile::StandardOutput() : OutputFile::Create(*arguments.explain, fault);
  if (!outputs.explainFile) return false;
  outputs.explain = std::make_unique<ExplainWriter>(*outputs.explainFile);
  return true;
}

// Both files complete on the disk before either takes its name.
bool CommitOutputs(RunOutputs& outputs, Fault& fault) {
  OutputFile* explain = outputs.explainFile.get();
  return outputs.output->Sync(fault) && (explain == nullptr || explain->Sync(fault)) &&
         outputs.output->Commit(fault) && (explain == nullptr || explain->Commit(fault));
}

// --help and --version are answered at once; nothing for a run.
std::optional<int> AnswerInformation(const Arguments& arguments) {
  if (arguments.help) {
    std::cout << kUsageText;
    return 0;
  }
  if (arguments.version) {
    std::cout << "lavior-calc " << LAVIOR_VERSION << "\n";
    return 0;
  }
  return std::nullopt;
}

// The exit status of a run stopped before its end; nothing for a run that went through.
std::optional<int> StoppedRun(const BatchRun& run, const RunOutputs& outputs, const std::string& inputName) {
  switch (run.stop) {
    case BatchStop::None: return std::nullopt;
    case BatchStop::Header: return Fail(kExitBadRows, inputName + ": " + run.stopReason);
    case BatchStop::Input: return Fail(kExitBadRows, inputName + ": " + run.stopReason);
    case BatchStop::Output: return outputs.ReaderLeft() ? kExitBadUse : Fail(kExitBadUse, run.stopReason);
  }
  return std::nullopt;
}

// The run's options: the tables, the name column and where its remarks go.
BatchOptions OptionsFor(const Arguments& arguments, const Sp61Norms& tables, const std::string& inputName) {
  BatchOptions options;
  options.sp61Tables = &tables;
  options.nameColumn = arguments.nameColumn;
  options.diagnostics = [inputName](std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    Say(inputName + ": " + std::string(line));
  };
  return options;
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
  if (const std::optional<int> answered = AnswerInformation(arguments)) return *answered;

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

  std::unique_ptr<OffscreenGui> gui;
  if (arguments.reportsFolder || arguments.documents.Any()) gui = std::make_unique<OffscreenGui>();
  BatchOptions options = OptionsFor(arguments, sp61Tables, inputName);
  std::unique_ptr<ReportSession> reports;
  if (arguments.reportsFolder) {
    reports = ReportSession::Open(*arguments.reportsFolder, arguments.overwrite, DetailsOf(arguments).organisation, error);
    if (!reports) return Fail(kExitBadUse, error);
    options.hook = reports->Hook();
  }
  RunOutputs outputs;
  Fault fault;
  if (!OpenOutputs(arguments, outputs, fault)) return Fail(kExitBadUse, fault.english);
  options.explain = outputs.explain.get();

  // The documents read the whole list once the run is complete: its rows are kept as they pass.
  KeptRecords kept(*input.records);
  RecordSource& rows = arguments.documents.Any() ? static_cast<RecordSource&>(kept) : *input.records;
  const BatchRun run = RunBatch(rows, *outputs.writer, options);
  outputs.writer.reset();
  if (const std::optional<int> stopped = StoppedRun(run, outputs, inputName)) return *stopped;
  if (!CommitOutputs(outputs, fault)) return outputs.ReaderLeft() ? kExitBadUse : Fail(kExitBadUse, fault.english);
  if (arguments.documents.Any()) {
    if (const std::string failed =
            WriteListDocuments(std::move(kept.Records()), arguments.nameColumn, arguments.documents, DetailsOf(arguments));
        !failed.empty()) {
      return Fail(kExitBadUse, failed);
    }
  }
  if (run.hookFailed) return kExitBadUse;
  if (reports && !reports->Finish(error)) return Fail(kExitBadUse, error);
  return run.everyRowUnderstood ? 0 : kExitBadRows;
}
