/*
 * Keeps queues, their caps and submitted jobs in memory. Submit reads the whole file into the job
 * record, so a test can still inspect the PDF after the caller has deleted it.
 */
#include "platform/print/FakeCatalogue.h"

#include <fstream>
#include <iterator>

namespace platform {

void FakeCatalogue::AddQueue(const std::string& queue, const PrinterCaps& caps) {
  queues_.push_back(queue);
  caps_[queue] = caps;
}

// The name is listed but gets no entry in caps_, which is what makes Capabilities return false for
// it.
void FakeCatalogue::AddBrokenQueue(const std::string& queue) { queues_.push_back(queue); }

int FakeCatalogue::Asked(const std::string& queue) const {
  const auto found = asked_.find(queue);
  return found == asked_.end() ? 0 : found->second;
}

bool FakeCatalogue::Capabilities(std::string_view queue, PrinterCaps& caps) {
  // Counted before the lookup, so questions about broken or unknown queues count too.
  ++asked_[std::string(queue)];
  const auto found = caps_.find(queue);
  if (found == caps_.end()) return false;
  caps = found->second;
  return true;
}

bool FakeCatalogue::Submit(std::string_view queue, const std::string& nativePath,
                           std::string_view big5Title, const std::vector<PrintOption>& options) {
  if (refuse_) return false;
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return false;
  Job job{std::string(queue), std::string(big5Title), options,
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  jobs_.push_back(std::move(job));
  return true;
}

}  // namespace platform
