// The store platform's in-app review: ask for a review flow, then launch it; both answer
// later, with an error text when they fail (empty when all went well).
#pragma once

#include <functional>
#include <string>

namespace platform::sdk {

class IReview {
 public:
  using Answer = std::function<void(const std::string& error)>;

  virtual ~IReview() = default;
  virtual void RequestReviewFlow(Answer answer) = 0;
  virtual void LaunchReviewFlow(Answer answer) = 0;
};

}  // namespace platform::sdk
