// Under node the program sees the process's environment (HATCHFIELD_ASSETS, XDG_DATA_HOME, LANG),
// as the desktop's does; without HATCHFIELD_ASSETS it reads the assets beside its source tree.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  for (var key in process.env) ENV[key] = process.env[key];
  if (!ENV.HATCHFIELD_ASSETS) {
    var path = require('path');
    ENV.HATCHFIELD_ASSETS = path.resolve(__dirname, '..', '..', '..', '..', 'assets');
  }
});
