#include "engine/platform/EventOutbox.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Files.h"

namespace engine {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

}  // namespace

EventOutbox::EventOutbox(std::filesystem::path file) : file_(std::move(file)) {
  const auto text = Files::ReadText(file_);
  startNewLine_ = text && !text->empty() && text->back() != '\n';
}

bool EventOutbox::Append(const nlohmann::json& event) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (startNewLine_) out << '\n';
  out << event.dump() << '\n';
  out.flush();
  if (!out) {
    Log::Error("EventOutbox: cannot append to " + file_.string());
    // Part of the line may have been written; the next event must not be glued onto it.
    startNewLine_ = true;
    return false;
  }
  startNewLine_ = false;
  return true;
}

std::vector<std::string> EventOutbox::Lines() const {
  const auto text = Files::ReadText(file_);
  return text ? SplitLines(*text) : std::vector<std::string>{};
}

bool EventOutbox::RemoveFirst(size_t count) {
  if (count == 0) return true;
  const std::vector<std::string> lines = Lines();
  std::string rest;
  for (size_t i = count; i < lines.size(); ++i) rest += lines[i] + '\n';
  if (!Files::WriteAtomically(file_, rest)) return false;
  startNewLine_ = false;
  return true;
}

}  // namespace engine
