/*
 * Fetches the page's query in two calls: first its length, then the text with its terminator.
 */
#include "backend/web/Browser.h"

namespace backend {

std::string PageQuery() {
    const int length = dt_query_string(nullptr, 0);
    std::string query(static_cast<std::size_t>(length) + 1, '\0');
    dt_query_string(query.data(), length + 1);
    query.resize(static_cast<std::size_t>(length));
    return query;
}

}  // namespace backend
