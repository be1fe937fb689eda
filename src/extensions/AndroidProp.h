#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vyx {

/// The build properties of an Android system, read when it is made. One that the file lacks is empty.
struct AndroidProp {
  explicit AndroidProp(const std::string& path = "/system/build.prop");

  /// The lines of a text, whichever way they end.
  static std::vector<std::string> convertStringToArray(std::string_view rawdata);

  /// The file could be read and was not empty.
  bool isSuccess = false;

  std::string build_id;
  std::string build_display_id;
  std::string build_version_incremental;
  std::string build_version_sdk;
  std::string build_version_codename;
  std::string build_version_release;
  std::string build_date;
  std::string build_date_utc;
  std::string build_type;
  std::string build_user;
  std::string build_host;
  std::string build_tags;
  std::string build_description;
  std::string build_fingerprint;
  std::string product_model;
  std::string product_brand;
  std::string product_name;
  std::string product_device;
  std::string product_board;
  std::string product_cpu_abi;
  std::string product_cpu_abi2;
  std::string product_manufacturer;
  std::string product_locale_language;
  std::string product_locale_region;
};

}  // namespace vyx
