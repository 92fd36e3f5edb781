// The payment service of the distribution channel.
#pragma once

#include <string_view>

namespace vorn {

enum class PayType { Sms, External };

// What `pay` answers. Any other value is a failure.
inline constexpr int kPayStarted = 0;
inline constexpr int kPayAlreadyRunning = -2;

// `paydata.result` of GIE_PAY_RESULT. A cancelled payment has failed.
enum class PayResult { Failed, Paid };

class ISdkManager {
 public:
  virtual ~ISdkManager() = default;

  // Every payment that starts is answered by GIE_PAY_RESULT.
  virtual int pay(std::string_view name, int yuan, int pack, PayType type) = 0;
};

inline ISdkManager* SdkManager = nullptr;

}  // namespace vorn
