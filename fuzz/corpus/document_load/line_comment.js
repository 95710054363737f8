// the start
var x = 1;
