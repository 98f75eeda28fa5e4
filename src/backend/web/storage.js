// The browser's own storage for the game's named texts (the save, the settings).

mergeInto(LibraryManager.library, {
  dt_storage_read__deps: ['malloc'],
  dt_storage_read: function(key) {
    var text = null;
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      // Storage switched off (a private window, a policy): as if nothing were stored.
    }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  dt_storage_write: function(key, text) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;  // over the quota, or no storage: the old text stays
    }
  },

  dt_storage_remove: function(key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
  },
});
