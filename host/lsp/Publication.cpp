// The publication of the documents' diagnostics, and the answers to the requests for them of a
// client that pulls them (LanguageServer.h says when each goes out).
#include "host/lsp/LanguageServer.h"

#include <algorithm>

// Each call sets the due time anew, so a run of edits to a document with a large list keeps
// putting it off until QuietTime passes without one. The size is that of the list as it stands
// before this change is published.
void TLanguageServer::Changed(TOpenDocument& document, TWhen when) {
    const TClock::time_point now = TClock::now();
    const bool onPause = when == TWhen::OnPause && document.Diagnostics.Bytes() >= LargeList;
    document.Due = onPause ? now + QuietTime : now;
    document.Pending = true;
}

void TLanguageServer::PublishDue() {
    const TClock::time_point now = TClock::now();
    for (auto& [uri, document] : FDocuments)
        if (document.Pending && document.Due <= now)
            Publish(uri, document);
}

void TLanguageServer::PublishPending() {
    for (auto& [uri, document] : FDocuments)
        if (document.Pending)
            Publish(uri, document);
}

std::optional<TLanguageServer::TClock::duration> TLanguageServer::TimeToNextPublication() const {
    std::optional<TClock::time_point> next;
    for (const auto& [uri, document] : FDocuments)
        if (document.Pending && (!next || document.Due < *next))
            next = document.Due;
    if (!next)
        return std::nullopt;
    // Zero for what is overdue, as a negative timeout would make poll wait without end.
    return std::max(*next - TClock::now(), TClock::duration::zero());
}

void TLanguageServer::Publish(const std::string& uri, TOpenDocument& document) {
    // Cleared for a pull client too: a document left pending would keep the time to the next
    // publication at zero, and the serving loop would spin.
    document.Pending = false;
    // A pull client asks for the list when it wants it.
    if (FClientPulls)
        return;
    const bool changed = document.Diagnostics.Update(document.Reported(), FDiagnostics);
    // A first publication goes out even when Update finds no change, so the client hears of a
    // document with nothing to report.
    if (!changed && document.Published)
        return;
    document.Published = true;
    // The message is put together as text so that the list is appended straight to it; MessageText
    // quotes and escapes the URI.
    std::string text =
        R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)";
    text += MessageText(uri);
    text += R"(,"version":)";
    text += MessageText(document.Version);
    text += R"(,"diagnostics":[)";
    document.Diagnostics.AppendTo(text);
    text += "]}}";
    FSend(text);
}

std::string TLanguageServer::PulledDiagnostics(const json& id, const json& params) {
    TOpenDocument& document = OpenDocument(params)->second;
    // Update must stand first: after an empty ResultId the || would skip it, and the list would be
    // stale. The counter is shared by the documents, so a new id is not one given to another.
    if (document.Diagnostics.Update(document.Reported(), FDiagnostics) || document.ResultId.empty())
        document.ResultId = std::to_string(++FResultIds);
    std::string text = R"({"jsonrpc":"2.0","id":)";
    text += MessageText(id);
    text += R"(,"result":{"resultId":)";
    text += MessageText(document.ResultId);
    const json* previous = OptionalMember(params, "previousResultId");
    // If the client sends back "7" and the list still has the id "7", it gets no items; a missing
    // id or one that is no string gets the full list.
    if (previous && *previous == document.ResultId) {
        text += R"(,"kind":"unchanged"}})";
        return text;
    }
    text += R"(,"kind":"full","items":[)";
    document.Diagnostics.AppendTo(text);
    text += "]}}";
    return text;
}

// The request names no document, so one call serves however many have changed.
void TLanguageServer::AskToPull() {
    if (!FClientPulls || !FClientRefreshes)
        return;
    Send({{"jsonrpc", "2.0"},
          {"id", "tyrsel/refresh/" + std::to_string(++FRequestsSent)},
          {"method", "workspace/diagnostic/refresh"}});
}
