#pragma once

#include "framework/statics/data.h"

namespace Quillet::Statics
{

/// One text of the interface in every language the table knows; `key` is the text key. Columns that a language
/// lacks are empty.
class Locale final : public Data
{
public:
    std::string en;
    std::string zh_simp;
    std::string zh_trad;
    std::string ja;
    std::string ko;
    std::string de;
    std::string fr;
    std::string es;
    std::string po;
    std::string ar;
    std::string it;
    std::string tu;
    std::string th;
    std::string id_;

    void Fields(Util::RecordFields& fields) override
    {
        Data::Fields(fields);
        fields("en", en);
        fields("zh_simp", zh_simp);
        fields("zh_trad", zh_trad);
        fields("ja", ja);
        fields("ko", ko);
        fields("de", de);
        fields("fr", fr);
        fields("es", es);
        fields("po", po);
        fields("ar", ar);
        fields("it", it);
        fields("tu", tu);
        fields("th", th);
        fields("id_", id_);
    }
};

} // namespace Quillet::Statics
