#pragma once

namespace devava {

/// The forms in which a catalogue picture comes.
enum class PuzzleImageType { Thumbnail, PuzzleImage_1024, PuzzleImage_2048, BGImage, OriginalImage, Max };

/// The sizes in which a banner's picture comes.
enum class BannerImageTypeData { None, Small, Mid, Big, MAX };

}  // namespace devava
