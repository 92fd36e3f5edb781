// Draws the toolkit's frames with Cairo and Pango, in the styles of the skin.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class Toolkit;

// A drawn screen, in opaque 32-bit pixels (0xAARRGGBB). Valid until the next drawing.
struct Image {
  const std::uint8_t* pixels = nullptr;
  int width = 0, height = 0, stride = 0;
};

class Display final : public Metrics {
 public:
  // Reads every style file in the folder. Throws `BadData`.
  explicit Display(const std::string& skinFolder);
  ~Display() override;

  double textWidth(std::string_view text, const Font& font) override;
  int lineCount(std::string_view text, const Font& font, double width) override;
  bool hasStyle(std::string_view texture, const std::optional<TexRect>& region) const override;

  // The design size is scaled to fit the pixels, and centred. The toolkit's window becomes these pixels.
  Image draw(Toolkit& toolkit, int width, int height);
  Image draw(Size design, int width, int height, const std::function<void(Canvas&)>& paint);
  // Writes the last drawing. False when the file can't be written.
  bool writePng(const std::string& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vorn::standin
