// A 1 MB .docx read by the native reader and by LibreOffice, side by side.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdlib>
#include <random>
#include <string>

#include "modules/documents/document_reader.h"

namespace {

// A .docx of varied prose (so it does not compress to nothing) whose file is about 1 MB.
const QString& oneMegabyteDocx() {
    static const QString path = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("teclora_bench_1mb.docx"));
        const char* words[] = {"año",     "pequeña", "cigüeña", "voló", "sobre",  "río",
                               "canción", "corazón", "también", "niño", "España", "mañana",
                               "casa",    "montaña", "ciudad",  "árbol"};
        std::mt19937 random(11);
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
        // About 6.5 MB of XML packs to about 1 MB.
        while (xml.size() < (13u << 19)) {
            xml += "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">";
            for (int i = 0; i < 12; ++i) {
                xml += words[random() % 16];
                xml += std::to_string(random() % 1000);
                xml += ' ';
            }
            xml += "</w:t></w:r><w:r><w:tab/><w:t>fin.</w:t></w:r></w:p>";
        }
        xml += "<w:sectPr/></w:body></w:document>";
        const std::string types =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
            "Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
            "Extension=\"xml\" "
            "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
            "ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></"
            "Types>";
        const std::string rels =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
            "Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"word/document.xml\"/></Relationships>";
        int error = 0;
        zip_t* archive = zip_open(file.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        auto add = [&](const char* name, const std::string& data) {
            zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
            zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
        };
        add("[Content_Types].xml", types);
        add("_rels/.rels", rels);
        add("word/document.xml", xml);
        zip_close(archive);
        std::atexit([] { QFile::remove(QDir::temp().filePath(QStringLiteral("teclora_bench_1mb.docx"))); });
        return file;
    }();
    return path;
}

void BM_DocxNative(benchmark::State& state) {
    teclora::WordDocumentReader reader;
    const QString& path = oneMegabyteDocx();  // made before the clock starts
    std::size_t size = 0;
    for (auto _ : state) {
        const teclora::DocumentText text = reader.readNatively(path);
        if (text.status != teclora::LoadStatus::Ok) state.SkipWithError("native read failed");
        size = text.text.size();
    }
    state.counters["file_kB"] = static_cast<double>(QFileInfo(oneMegabyteDocx()).size()) / 1024;
    state.counters["text_kB"] = static_cast<double>(size) / 1024;
}
BENCHMARK(BM_DocxNative)->Unit(benchmark::kMillisecond);

void BM_DocxLibreOffice(benchmark::State& state) {
    teclora::WordDocumentReader reader;
    if (!reader.IsWordAvailable()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        return;
    }
    const QString& path = oneMegabyteDocx();
    std::size_t size = 0;
    for (auto _ : state) {
        const teclora::DocumentText text = reader.readWithWordProcessor(path);
        if (text.status != teclora::LoadStatus::Ok) state.SkipWithError("conversion failed");
        size = text.text.size();
    }
    state.counters["text_kB"] = static_cast<double>(size) / 1024;
}
BENCHMARK(BM_DocxLibreOffice)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
