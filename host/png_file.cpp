/*
 * Stores an RgbImage as a PNG and loads one back through libpng. libpng reports an error by
 * calling quiet_error, which jumps back to the setjmp point of the running function; there the
 * libpng structs are freed and the failure is returned. The file is held by a unique_ptr set up
 * before that point, so each return path closes it.
 */
#include "host/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace host {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Failures are reported through the return value, not on standard error.
void quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quiet_warning(png_structp, png_const_charp) {}

}  // namespace

bool write_png(const std::string& path, const RgbImage& image) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports errors by jumping back here; nothing below owns memory
  // that the jump would skip.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, image.rgb.data() + static_cast<size_t>(y) * image.width * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // fflush pushes out what stdio still buffers, so a write that fails only now, as on a full disk,
  // also gives false.
  return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

std::optional<RgbImage> read_png(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  png_byte signature[8];
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
    return std::nullopt;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return std::nullopt;
  }
  // The image lives outside the jump so that a failure frees it normally.
  auto image = std::make_unique<RgbImage>();
  // Allocated before setjmp, and the pointer itself does not change after it, so it is still valid
  // after a jump.
  auto rows = std::make_unique<std::vector<png_bytep>>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
  }
  png_init_io(png, file.get());
  // The signature check has already read these eight bytes from the file.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  // Together these calls give three 8-bit samples a pixel, the size the buffer below is made for:
  // palette and small grey samples are expanded, 16 bits cut to 8, alpha dropped and grey tripled.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  // Must follow the png_set_ calls, so that the row layout used by png_read_image reflects them.
  png_read_update_info(png, info);
  image->width = static_cast<int>(png_get_image_width(png, info));
  image->height = static_cast<int>(png_get_image_height(png, info));
  image->rgb.resize(static_cast<size_t>(image->width) * image->height * 3);
  rows->resize(image->height);
  for (int y = 0; y < image->height; ++y) {
    (*rows)[y] = image->rgb.data() + static_cast<size_t>(y) * image->width * 3;
  }
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return std::move(*image);
}

}  // namespace host
