/*
 * Pulls a part of a workbook through expat block by block and passes its events to an XmlHandler.
 * Run alternates Feed, which reads a block and creates the parser on the first one, with
 * XML_Parse, whose callbacks find the stream through the user data pointer. Bytes wait in raw_
 * until they move to clean_, the buffer the parser is given. A handler steers Run through Suspend
 * and Fail; once error_ is filled, each later Run returns Failed at once.
 */
#include "xml_stream.h"

#include <expat.h>

#include <cerrno>
#include <cstring>

#include "engine/utf8_text.h"
#include "text_encoding.h"

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;
constexpr std::string_view kNotUtf8 = "\xEF\xB7\x90";  // U+FDD0
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Whether the bytes, fewer than a sequence needs, begin a UTF-8 sequence the next block may end.
bool UnfinishedSequence(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // E2 82 needs 3 bytes and has 2, so it may still be completed; a stray continuation byte needs 0
  // and does not wait.
  if (needed <= bytes.size()) return false;
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

// A document in UTF-16 starts with its byte order mark or with "<" in two bytes.
bool LooksLikeUtf16(std::string_view start) {
  // The lengths are spelled out because a view made from the literal alone would stop at its NUL.
  return start.starts_with("\xFE\xFF") || start.starts_with("\xFF\xFE") ||
         start.starts_with(std::string_view("<\0", 2)) || start.starts_with(std::string_view("\0<", 2));
}

}  // namespace

std::string_view LocalName(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const char* AttributeValue(const char** attributes, std::string_view name) {
  for (; attributes[0] != nullptr; attributes += 2) {
    if (LocalName(attributes[0]) == name) return attributes[1];
  }
  return nullptr;
}

XmlStream::XmlStream(PartStream& part, XmlHandler& handler) : part_(part), handler_(handler) {}

XmlStream::~XmlStream() {
  if (parser_ != nullptr) XML_ParserFree(parser_);
}

void XmlStream::OnStart(void* self, const char* name, const char** attributes) {
  auto& stream = *static_cast<XmlStream*>(self);
  // Raised before the call here and lowered after reading in OnEnd, so both events of an element
  // carry the same depth: <a><b/></a> gives 1, 2, 2, 1.
  stream.handler_.StartElement(LocalName(name), attributes, ++stream.depth_);
}

void XmlStream::OnEnd(void* self, const char*) {
  auto& stream = *static_cast<XmlStream*>(self);
  stream.handler_.EndElement(stream.depth_--);
}

void XmlStream::OnText(void* self, const char* text, int length) {
  auto& stream = *static_cast<XmlStream*>(self);
  stream.handler_.Text(std::string_view(text, static_cast<std::size_t>(length)), stream.depth_);
}

void XmlStream::OnDoctype(void* self, const char*, const char*, const char*, int) {
  auto& stream = *static_cast<XmlStream*>(self);
  // Set here because Run does so only when no reason is stored yet, and Fail stores one.
  stream.unreadable_ = true;
  stream.Fail({"it declares a document type, which a workbook's part never does",
               "в XML объявлен тип документа, чего в частях книги не бывает"});
}

void XmlStream::Suspend() {
  XML_StopParser(parser_, XML_TRUE);
}

void XmlStream::Fail(Fault why) {
  // The first reason stays. This stop cannot be resumed: the parser returns an error, and Run
  // keeps the reason found here instead of expat's own message.
  if (error_.Empty()) error_ = std::move(why);
  XML_StopParser(parser_, XML_FALSE);
}

bool XmlStream::MendText(std::string& text) const {
  // While no byte has been mended, a U+FDD0 in the text is the document's own and is left alone.
  if (!mended_) return false;
  bool any = false;
  for (std::size_t at = text.find(kNotUtf8); at != std::string::npos; at = text.find(kNotUtf8, at + 3)) {
    text.replace(at, kNotUtf8.size(), kReplacement);
    any = true;
  }
  return any;
}

// Moves the whole sequences of the bytes read into the parser's text, each byte that is not
// UTF-8 as U+FDD0; a sequence the block ends in the middle of waits for the next block.
void XmlStream::Clean(std::string_view bytes, bool last) {
  clean_.clear();
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t ascii = i;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    clean_.append(bytes.substr(i, ascii - i));
    i = ascii;
    if (i == bytes.size()) break;
    const std::string_view rest = bytes.substr(i);
    if (const std::size_t length = Utf8SequenceLength(rest); length > 0) {
      clean_.append(rest.substr(0, length));
      i += length;
      continue;
    }
    // Waiting makes sense only while more bytes can come; at the end of the part the same bytes
    // are mended one by one.
    if (!last && rest.size() < 4 && UnfinishedSequence(rest)) break;
    clean_ += kNotUtf8;
    mended_ = true;
    // Skips a single byte, so what follows is looked at afresh: E2 41 becomes U+FDD0 and "A".
    ++i;
  }
  raw_.erase(0, i);
}

bool XmlStream::Feed() {
  const std::size_t carried = raw_.size();
  raw_.resize(carried + kBlock);
  const long got = part_.Read(raw_.data() + carried, kBlock, error_);
  if (got < 0) return false;
  raw_.resize(carried + static_cast<std::size_t>(got));
  // The end shows only as a read of zero bytes, so the last feed holds at most a sequence carried
  // over, and tells expat that the document is over.
  fedLast_ = got == 0;
  if (!begun_) {
    begun_ = true;
    utf8_ = !LooksLikeUtf16(raw_);
    // Mended bytes are UTF-8 whatever the declaration says; UTF-16 is left to the parser.
    parser_ = XML_ParserCreate(utf8_ ? "UTF-8" : nullptr);
    if (parser_ == nullptr) {
      error_ = {"out of memory", SystemFault(ENOMEM).russian};
      return false;
    }
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser_, OnText);
    XML_SetStartDoctypeDeclHandler(parser_, OnDoctype);
  }
  if (utf8_) {
    Clean(raw_, fedLast_);
  } else {
    clean_.swap(raw_);
    raw_.clear();
  }
  return true;
}

XmlStream::Status XmlStream::Run() {
  if (!error_.Empty()) return Status::Failed;
  for (;;) {
    XML_Status status;
    // Comes before the test of fedLast_: a suspended parser may still hold unparsed text, even of
    // the last block, which must be finished before ending or feeding more.
    if (suspended_) {
      suspended_ = false;
      status = XML_ResumeParser(parser_);
    } else if (fedLast_) {
      return Status::Ended;
    } else {
      if (!Feed()) return Status::Failed;
      // The cast fits: a block and 3 carried bytes, each mended to 3 at most, make 196617 bytes.
      status = XML_Parse(parser_, clean_.data(), static_cast<int>(clean_.size()), fedLast_ ? XML_TRUE : XML_FALSE);
    }
    if (status == XML_STATUS_SUSPENDED) {
      suspended_ = true;
      return Status::Suspended;
    }
    if (status == XML_STATUS_ERROR) {
      if (error_.Empty()) {
        // An empty part ends up here too, since expat reports a document without a root element as
        // an error.
        unreadable_ = true;
        const std::string what = XML_ErrorString(XML_GetErrorCode(parser_));
        const std::string line = std::to_string(XML_GetCurrentLineNumber(parser_));
        const std::string column = std::to_string(XML_GetCurrentColumnNumber(parser_));
        error_ = {what + " (line " + line + ", column " + column + " of its XML)",
                  "ошибка в XML: " + what + " (строка " + line + ", позиция " + column + ")"};
      }
      return Status::Failed;
    }
  }
}
