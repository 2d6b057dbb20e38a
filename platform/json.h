#pragma once

// A small writer for the one-line JSON objects that the scenario runner prints.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A real as JSON that reads back as the same double: whole numbers in plain
// digits, others in the shortest such text; not a finite number: null.
std::string json_number(double value);
std::string json_string(std::string_view text);

class JsonObject {
 public:
  JsonObject& add(std::string_view key, double value);
  JsonObject& add(std::string_view key, int value) { return add(key, static_cast<double>(value)); }
  JsonObject& add(std::string_view key, uint32_t value) { return add(key, static_cast<double>(value)); }
  JsonObject& add(std::string_view key, bool value);
  JsonObject& add(std::string_view key, std::string_view value);
  JsonObject& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
  JsonObject& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
  JsonObject& add(std::string_view key, const std::vector<int>& values);
  // A value already written as JSON.
  JsonObject& add_raw(std::string_view key, std::string_view json);
  std::string str() const { return body_ + '}'; }

 private:
  void key(std::string_view k);
  std::string body_ = "{";
};

}  // namespace platform
