// content_tool: validates, packs and reports on the question content under content/.
//   content_tool validate <content-dir> [--pictures DIR]...
//   content_tool pack <content-dir> <assets-dir>
//   content_tool coverage <content-dir>     (exit status 1 while a translation is missing)
#include <iostream>
#include <string>
#include <vector>

#include "tools/content/ContentPacker.h"
#include "tools/content/ContentSource.h"
#include "tools/content/ContentValidator.h"
#include "tools/content/CoverageReport.h"

namespace {

constexpr int kUsage = 2;

int Usage() {
  std::cerr << "usage: content_tool validate <content-dir> [--pictures DIR]...\n"
               "       content_tool pack <content-dir> <assets-dir>\n"
               "       content_tool coverage <content-dir>\n";
  return kUsage;
}

int Report(const std::vector<content::Problem>& problems) {
  for (const auto& p : problems) std::cerr << p.where << ": " << p.what << '\n';
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return Usage();
  const std::string& command = args[0];
  const auto source = content::ContentSource::Read(args[1]);

  if (command == "validate") {
    content::ValidateOptions options;
    for (size_t i = 2; i < args.size(); ++i) {
      if (args[i] != "--pictures" || i + 1 == args.size()) return Usage();
      options.pictureDirs.emplace_back(args[++i]);
    }
    const auto problems = content::ContentValidator::Validate(source, options);
    if (problems.empty()) std::cout << "content is valid\n";
    else std::cerr << problems.size() << " problem(s)\n";
    return Report(problems);
  }
  if (command == "pack" && args.size() == 3) {
    std::vector<content::Problem> errors;
    content::ContentPacker::Pack(source, args[2], errors);
    return Report(errors);
  }
  if (command == "coverage" && args.size() == 2) {
    content::CoverageReport::Write(source, std::cout);
    // Complete content is the goal the tests hold the sources to.
    return content::CoverageReport::MissingTranslationCount(source) == 0 ? 0 : 1;
  }
  return Usage();
}
