// A catalogue of printers that exist only in memory: tests set its queues and read back the
// jobs handed to it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/print/PrinterCatalogue.h"

namespace platform {

class FakeCatalogue final : public PrinterCatalogue {
 public:
  struct Job {
    std::string queue;
    std::string title;
    std::vector<PrintOption> options;
    /// The PDF as handed over.
    std::string pdf;
  };

  FakeCatalogue() = default;

  /// Adds a queue that offers `caps`; a queue added without caps cannot be asked.
  void AddQueue(const std::string& queue, const PrinterCaps& caps);
  void AddBrokenQueue(const std::string& queue);
  void SetDefault(const std::string& queue) { default_ = queue; }
  /// Makes every later Submit refuse.
  void RefuseJobs(bool refuse) { refuse_ = refuse; }

  const std::vector<Job>& Jobs() const { return jobs_; }
  /// How often Capabilities asked about `queue`.
  int Asked(const std::string& queue) const;
  /// How often the queues or the default queue were asked for.
  int Listings() const { return listings_; }

  std::vector<std::string> Queues() override {
    ++listings_;
    return queues_;
  }
  std::string DefaultQueue() override {
    ++listings_;
    return default_;
  }
  bool Capabilities(std::string_view queue, PrinterCaps& caps) override;
  bool Submit(std::string_view queue, const std::string& nativePath, std::string_view big5Title,
              const std::vector<PrintOption>& options) override;

 private:
  std::vector<std::string> queues_;
  std::map<std::string, PrinterCaps, std::less<>> caps_;
  std::map<std::string, int, std::less<>> asked_;
  std::string default_;
  int listings_ = 0;
  bool refuse_ = false;
  std::vector<Job> jobs_;
};

}  // namespace platform
