// TestPdf: writes small plain PDF files (pages of given sizes with their drawing operators) for the
// tests and benchmarks of PdfDocument. For tests only; stateless.
//
//   std::string pdf = Engine::TestPdf::Write({{200, 100, "0 0 0 rg 20 10 60 30 re f"}});
#pragma once

#include <string>
#include <vector>

namespace Engine {

class TestPdf {
 public:
  struct Page {
    int width, height;    // points
    std::string content;  // the page's drawing operators
  };

  // The file's bytes, with a correct cross-reference table, one object per line.
  static std::string Write(const std::vector<Page>& pages) {
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    for (const Page& p : pages) {
      const int pageId = static_cast<int>(objects.size()) + 1;
      kids += std::to_string(pageId) + " 0 R ";
      objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(p.width) + " " +
                        std::to_string(p.height) + "] /Contents " + std::to_string(pageId + 1) + " 0 R >>");
      objects.push_back("<< /Length " + std::to_string(p.content.size()) + " >>\nstream\n" + p.content +
                        "\nendstream");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      offsets.push_back(pdf.size());
      pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
      const std::string number = std::to_string(offset);
      pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
  }
};

}  // namespace Engine
