// WebForm: the fields of an HTTP form POST, text fields and file parts in the order they were
// added. Without file parts it goes out URL-encoded; with any file part, as multipart form data.
// A plain value the caller owns and hands to WebRequest::Post; any thread.
//
//   Engine::WebForm form;
//   form.AddField("userSeqNo", "42");
//   form.AddBinaryData("userTownFile", Engine::Bytes(json.begin(), json.end()), "usertown.town");
//   auto request = Engine::WebRequest::Post(url, form);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

namespace Engine {

class WebForm {
 public:
  struct Part {
    std::string name;
    std::string value;        // text fields
    Bytes data;               // file parts
    std::string fileName;     // file parts
    std::string contentType;  // file parts
    bool isFile = false;
  };

  void AddField(std::string name, std::string value);
  // An empty file name becomes the field name with ".png" for PNG content, ".dat" otherwise; an empty
  // content type becomes "image/png" for PNG content, "application/octet-stream" otherwise.
  void AddBinaryData(std::string name, Bytes data, std::string fileName = {}, std::string contentType = {});

  const std::vector<Part>& parts() const { return parts_; }
  bool empty() const { return parts_.empty(); }
  bool HasFiles() const;

  // "name=value&..." with names and values form-escaped; file parts are not part of it.
  std::string UrlEncoded() const;
  // The multipart body between the given boundary lines.
  Bytes Multipart(std::string_view boundary) const;
  // A boundary that occurs nowhere in the parts' bytes.
  std::string MakeBoundary() const;

 private:
  std::vector<Part> parts_;
};

}  // namespace Engine
