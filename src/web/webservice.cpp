/*
 * Supplies the fallback WebService, one static instance whose address and token are empty, so
 * every storage request fails before leaving.
 */
#include "web/webservice.h"

namespace {

class NoWebService final : public WebService {
public:
    QString serviceBaseUrl() const override { return {}; }
    QString accountToken() const override { return {}; }
};

} // namespace

WebService& WebService::fallback() {
    static NoWebService service;
    return service;
}
