#pragma once
// How the store hands out records. Static tables are shared read-only rows: a list in file order
// and an insertion-ordered dictionary over the very same row objects. Save-file results are new
// collections at every read, and their records belong to the caller.
#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

template <typename T>
using TableList = std::vector<std::shared_ptr<const T>>;

template <typename Key, typename T>
using TableDic = tsl::ordered_map<Key, std::shared_ptr<const T>>;

template <typename T>
using SaveList = std::vector<std::shared_ptr<T>>;

template <typename Key, typename T>
using SaveDic = tsl::ordered_map<Key, std::shared_ptr<T>>;
