#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "archive_parts.h"

struct XML_ParserStruct;

// What an XML stream reports as it reads. Elements come by their local name (writers differ in
// namespace prefixes) with their depth, the root at 1; text comes with the depth of the element
// it stands in, possibly in several pieces.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  // attributes: name, value, name, value, ..., nullptr, as the parser gives them.
  virtual void StartElement(std::string_view name, const char** attributes, int depth) = 0;
  virtual void EndElement(int depth) = 0;
  virtual void Text(std::string_view text, int depth) = 0;
};

// The local name of an element or attribute: writers differ in namespace prefixes.
std::string_view LocalName(std::string_view name);

// A value from the parser's attribute list by local name, or nullptr.
const char* AttributeValue(const char** attributes, std::string_view name);

// One part of a workbook parsed as it is read, a block at a time, so a sheet of any length takes
// no more memory than a block and the row being read. Each byte that is not UTF-8 reaches the
// handler as the noncharacter U+FDD0, which MendText turns into U+FFFD: so the reader can tell
// which text held such bytes (a text that held U+FDD0 itself reads as U+FFFD too). A document
// type declaration, which no workbook has and through which entities could multiply, is refused.
class XmlStream {
 public:
  enum class Status { Suspended, Ended, Failed };

  XmlStream(PartStream& part, XmlHandler& handler);
  XmlStream(const XmlStream&) = delete;
  XmlStream& operator=(const XmlStream&) = delete;
  ~XmlStream();

  // Reads on until a handler suspends the stream, the part ends, or reading fails (Error() says
  // why).
  Status Run();

  // From a handler: Run returns Suspended once the event being handled is done.
  void Suspend();
  // From a handler: reading stops with this reason.
  void Fail(Fault why);

  const Fault& Error() const { return error_; }
  // Whether reading stopped because the text is no well-formed XML (or declares a document
  // type), rather than for a handler's reason or the part's.
  bool Unreadable() const { return unreadable_; }

  // Turns what stood for bytes that were not UTF-8 in a text the handler collected into U+FFFD;
  // true when there were any.
  bool MendText(std::string& text) const;

 private:
  static void OnStart(void* self, const char* name, const char** attributes);
  static void OnEnd(void* self, const char* name);
  static void OnText(void* self, const char* text, int length);
  static void OnDoctype(void* self, const char* name, const char* system, const char* publicId, int internal);
  bool Feed();
  void Clean(std::string_view bytes, bool last);

  PartStream& part_;
  XmlHandler& handler_;
  XML_ParserStruct* parser_ = nullptr;
  int depth_ = 0;
  bool begun_ = false;
  bool utf8_ = true;         // checked and mended as UTF-8 (not a UTF-16 document)
  bool suspended_ = false;
  bool fedLast_ = false;
  bool unreadable_ = false;
  bool mended_ = false;      // some byte was not UTF-8
  Fault error_;
  std::string raw_;          // the bytes read, with an unfinished sequence carried to the next block
  std::string clean_;        // the same as UTF-8, handed to the parser
};
