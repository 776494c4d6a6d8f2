/*
 * Tags this edition's store page with the referring app.
 */
#include "core/edition/manager_app.h"

namespace kivo {

std::string ManagerApp::playStoreCrossPromotionURI() {
    const std::string page = ManagerApp().playAppStoreRateUsURI();
    if (page.empty()) {
        return {};
    }
    // A page that already has a query takes the tag as a further parameter.
    const char separator = page.find('?') == std::string::npos ? '?' : '&';
    // The inner = and & are escaped, keeping the referrer one value.
    return page + separator + "referrer=utm_source%3Dvantrell%26utm_medium%3Dxpromo";
}

} // namespace kivo
