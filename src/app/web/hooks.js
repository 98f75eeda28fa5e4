// window.drilltrain: the hooks that tests and bots use, speaking the headless driver's
// contract. `ready` settles once the game is built (or could not be).
(function() {
  var settle = {};
  var ready = new Promise(function(resolve, reject) {
    settle.resolve = resolve;
    settle.reject = reject;
  });
  ready.catch(function() {});  // a page that failed says so on screen already

  function call(name, argument) {
    var types = argument === undefined ? [] : ['string'];
    var args = argument === undefined ? [] : [String(argument)];
    return JSON.parse(Module.ccall(name, 'string', types, args));
  }

  window.drilltrain = {
    ready: ready,
    started: function() { settle.resolve(); },
    failed: function(message) { settle.reject(new Error(message)); },
    // The state dump of the headless driver.
    dump: function() { return call('drilltrain_dump'); },
    // Script commands of the headless driver, one or more lines.
    run: function(script) { return call('drilltrain_run', script); },
    // Where to touch "start", "cell X Y" or an interface PATH, in CSS pixels.
    locate: function(target) { return call('drilltrain_locate', target); },
    // Frames drawn and the time spent in them.
    stats: function() { return call('drilltrain_stats'); },
  };
})();
