<!DOCTYPE html>
<html lang="en"><head><title>PHP page</title></head>
<body><p>Total:
<?php $total = ; ?>
</p></body></html>
