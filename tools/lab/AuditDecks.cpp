/*
 * Runs the publish audit on a deck folder on disk and reports what it finds. The problems are
 * printed in full before the exception is raised, so the caller gets the complete list as well as
 * a failure.
 */
#include "lab/AuditDecks.h"

#include "Contracts/Errors.h"
#include "DeckStore/DeckStorePublishAudit.h"
#include "Platform/DiskFileSystem.h"

#include <fmt/format.h>

#include <ostream>

namespace burraco::lab {

void AuditDecks(const std::string& folder, const DeckStoreTrust& trust, std::ostream& out) {
    if (!trust.IsConfigured()) throw InvalidOperationError("This build has no deck store whose folder it could audit.");
    DiskFileSystem files;
    const std::vector<std::string> problems = DeckStorePublishAudit::Audit(files, folder, trust);
    for (const std::string& problem : problems) out << problem << '\n';
    if (!problems.empty())
        throw InvalidOperationError(fmt::format("The folder is not ready to publish: {} problems.", problems.size()));
}

} // namespace burraco::lab
