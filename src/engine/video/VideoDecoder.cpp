#include "engine/video/VideoDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// Larger than any screen that the game is shown on; a header that claims more is broken.
constexpr std::uint32_t kLargestSide = 4096;

std::uint8_t Channel(int scaled) { return static_cast<std::uint8_t>(std::clamp(scaled, 0, 255)); }

/// From Y'CbCr in video range, as Theora stores it, to RGB by the Rec. 601 matrix. The constants
/// are the matrix's coefficients in 16-bit fixed point.
Rgba8 ToRgba(int luma, int blue, int red) {
  const int y = (luma - 16) * 76309;
  const int cb = blue - 128;
  const int cr = red - 128;
  constexpr int kHalf = 1 << 15;
  return {Channel((y + 104597 * cr + kHalf) >> 16),
          Channel((y - 25675 * cb - 53279 * cr + kHalf) >> 16),
          Channel((y + 132201 * cb + kHalf) >> 16), 255};
}

}  // namespace

struct VideoDecoder::Stream {
  explicit Stream(Place where) : place(where) {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }

  ~Stream() {
    if (decoder) th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    if (hasStream) ogg_stream_clear(&theora);
    ogg_sync_clear(&sync);
  }

  /// False at the end of the bytes. Bytes between pages, which a damaged file has, are passed over.
  bool NextPage(ogg_page& page) {
    for (;;) {
      const int found = ogg_sync_pageout(&sync, &page);
      if (found == 1) return true;
      if (found == 0) return false;
    }
  }

  /// The next packet of the Theora stream; false at its end.
  bool NextPacket(ogg_packet& packet) {
    for (;;) {
      const int found = ogg_stream_packetout(&theora, &packet);
      if (found == 1) return true;
      if (found < 0) throw DataError(place, "a part of the video is missing");
      ogg_page page;
      if (!NextPage(page)) return false;
      ogg_stream_pagein(&theora, &page);  // Pages of other streams are refused.
    }
  }

  /// Every stream begins on a page of its own, before any stream goes on.
  void FindTheora() {
    ogg_page page;
    bool more = false;
    while ((more = NextPage(page)) && ogg_page_bos(&page)) {
      if (hasStream) continue;
      ogg_stream_init(&theora, ogg_page_serialno(&page));
      ogg_stream_pagein(&theora, &page);
      ogg_packet packet;
      if (ogg_stream_packetout(&theora, &packet) == 1 &&
          th_decode_headerin(&info, &comment, &setup, &packet) > 0) {
        hasStream = true;
      } else {
        ogg_stream_clear(&theora);
      }
    }
    if (!hasStream) throw DataError(place, "there is no Theora video in the file");
    if (more) ogg_stream_pagein(&theora, &page);  // The first page after the beginnings.
  }

  void ReadHeaders(std::string_view bytes) {
    if (!bytes.empty()) {
      char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
      if (!buffer) throw DataError(place, "the video is too large");
      std::memcpy(buffer, bytes.data(), bytes.size());
      ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    }
    FindTheora();
    for (;;) {
      ogg_packet packet;
      if (!NextPacket(packet)) {
        if (!setup) throw DataError(place, "the video's headers are cut short");
        break;
      }
      const int read = th_decode_headerin(&info, &comment, &setup, &packet);
      if (read == 0) {
        pending = packet;
        hasPending = true;
        break;
      }
      if (read < 0) throw DataError(place, "the video's headers are broken");
    }

    if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > kLargestSide ||
        info.pic_height > kLargestSide) {
      throw DataError(place, "the video's picture must be from 1 to 4096 pixels each way");
    }
    if (info.fps_numerator == 0 || info.fps_denominator == 0) {
      throw DataError(place, "the video has no frame rate");
    }
    decoder = th_decode_alloc(&info, setup);
    if (!decoder) throw DataError(place, "the video's headers are broken");

    format.width = static_cast<int>(info.pic_width);
    format.height = static_cast<int>(info.pic_height);
    format.framesPerSecond = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    if (info.aspect_numerator > 0 && info.aspect_denominator > 0) {
      format.pixelAspect = static_cast<double>(info.aspect_numerator) / info.aspect_denominator;
    }
  }

  bool NextFramePacket(ogg_packet& packet) {
    if (hasPending) {
      packet = pending;
      hasPending = false;
      return true;
    }
    return NextPacket(packet);
  }

  void Convert(Bitmap& frame) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder, planes);
    // Chroma has half the resolution in each way whose bit of the pixel format is clear.
    const int xShift = (info.pixel_fmt & 1) ? 0 : 1;
    const int yShift = (info.pixel_fmt & 2) ? 0 : 1;
    const auto row = [&](int plane, int y) {
      return planes[plane].data + static_cast<std::ptrdiff_t>(y) * planes[plane].stride;
    };
    for (int y = 0; y < format.height; ++y) {
      const int frameY = static_cast<int>(info.pic_y) + y;
      const unsigned char* luma = row(0, frameY);
      const unsigned char* blue = row(1, frameY >> yShift);
      const unsigned char* red = row(2, frameY >> yShift);
      Rgba8* out = frame.Row(y);
      for (int x = 0; x < format.width; ++x) {
        const int frameX = static_cast<int>(info.pic_x) + x;
        out[x] = ToRgba(luma[frameX], blue[frameX >> xShift], red[frameX >> xShift]);
      }
    }
  }

  Place place;
  ogg_sync_state sync{};
  ogg_stream_state theora{};
  bool hasStream = false;
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  /// The first frame, which the headers' end was found in.
  ogg_packet pending{};
  bool hasPending = false;
  VideoFormat format;
};

VideoDecoder::VideoDecoder(std::string_view bytes, Place place)
    : stream_(std::make_unique<Stream>(place)) {
  stream_->ReadHeaders(bytes);
}

VideoDecoder::~VideoDecoder() = default;

const VideoFormat& VideoDecoder::Format() const { return stream_->format; }

bool VideoDecoder::Next(Bitmap& frame) {
  ogg_packet packet;
  if (!stream_->NextFramePacket(packet)) return false;
  const VideoFormat& format = stream_->format;
  if (frame.Width() != format.width || frame.Height() != format.height) {
    frame = Bitmap(format.width, format.height, {0, 0, 0, 255});
  }
  const int decoded = th_decode_packetin(stream_->decoder, &packet, nullptr);
  if (decoded == TH_DUPFRAME) return true;
  if (decoded != 0) throw DataError(stream_->place, "a frame of the video is broken");
  stream_->Convert(frame);
  return true;
}

bool VideoDecoder::Skip() {
  ogg_packet packet;
  return stream_->NextFramePacket(packet);
}

}  // namespace engine
