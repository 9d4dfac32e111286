#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

/// Any value that has a JSON form, as compact bytes (CBOR).
namespace devava::ByteConvertHelper {

template <class T>
std::string Object2Bytes(const T& value) {
  std::string bytes;
  Json::to_cbor(Json(value), bytes);
  return bytes;
}

/// Throws for bytes that hold no such value.
template <class T>
T Bytes2Object(std::string_view bytes) {
  return Json::from_cbor(bytes).get<T>();
}

}  // namespace devava::ByteConvertHelper
