// The page's side of the app: messages in place of the game, and the start signal of
// window.drilltrain (set up in hooks.js).

mergeInto(LibraryManager.library, {
  dt_show_message: function(text, isError) {
    var message = UTF8ToString(text);
    var box = document.getElementById('message');
    if (box) {
      box.textContent = message;
      box.hidden = false;
    }
    (isError ? console.error : console.log)(message);
    if (window.drilltrain) {
      window.drilltrain.failed(message);
    }
  },

  // A phone hides a page before it may end it: the game is saved then, and when it is left.
  dt_save_when_hidden: function() {
    var save = function() { Module.ccall('drilltrain_save_now', null, [], []); };
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') save();
    });
    window.addEventListener('pagehide', save);
  },

  dt_game_ready: function() {
    if (window.drilltrain) {
      window.drilltrain.started();
    }
  },
});
