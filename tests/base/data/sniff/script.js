
(function () {
  window.alert("x");
})();
